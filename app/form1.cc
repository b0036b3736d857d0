#include "app/form1.h"

#include <new>

#include "centre/centre_calculator.h"
#include "commands/file_stem.h"
#include "script/script_builder.h"
#include "text/failures.h"

namespace vodosbor {

std::string TForm1::FileStem() { return vodosbor::FileStem(window_); }

void TForm1::Button1Click(void* /*sender*/) { RunScriptBuilder(window_, state_); }

void TForm1::Button2Click(void* /*sender*/) { RunCentreCalculator(window_, state_); }

void TForm1::Dispatch(void (TForm1::*command)(void*)) {
  std::string message;
  try {
    (this->*command)(nullptr);
    return;
  } catch (const Failure& failure) {
    message = failure.Message();
  } catch (const std::bad_alloc&) {
    message = "Out of memory";
  } catch (const std::exception& other) {
    message = other.what();
  }
  // The file that the command had open is released by the command itself as
  // the failure leaves it, so the error box never keeps a file in use.
  window_.ShowError(ErrorBoxText(message));
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace vodosbor
