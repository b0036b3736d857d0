/*
 * Turns the exception being handled into a Russian UTF-8 text and a flag. TextOfCurrentFailure
 * rethrows it and matches it by type. Two helpers map input-output codes and floating-point kinds
 * to sentences, and every other failure falls through to a fixed text.
 */
#include "grid/failure_text.h"

#include <exception>
#include <new>

#include "text/code_page.h"
#include "text/failures.h"

namespace vodosbor {
namespace {

std::string InputOutputText(int code) {
  switch (code) {
    case kFileNotFound: return "файл не найден";
    case kPathNotFound: return "папка не найдена";
    case kTooManyOpenFiles: return "открыто слишком много файлов";
    case kAccessDenied: return "нет доступа (файл только для чтения, папка или права)";
    case kSharingViolation: return "файл занят другой программой";
    case 100: return "файл кончился раньше, чем ожидалось";
    case 101:
    case kDiskFull: return "диск заполнен";
    case kFileNotOpen:
    case kFileNotOpenForInput:
    case kFileNotOpenForOutput: return "файл не открыт";
    case kInvalidName: return "система не принимает такое имя файла";
    case kNameTooLong: return "имя файла длиннее 259 знаков";
    default: break;
  }
  // An unlisted code keeps its number in the text, so code 999 gives "ошибка ввода-вывода с кодом
  // 999".
  return "ошибка ввода-вывода с кодом " + std::to_string(code);
}

std::string FloatingPointText(FloatingPointKind kind) {
  switch (kind) {
    case FloatingPointKind::kOverflow:
      return "числа вышли за пределы чисел с плавающей точкой";
    case FloatingPointKind::kDivisionByZero:
      return "деление на нуль при расчёте";
    case FloatingPointKind::kInvalidOperation:
      // kInvalidOperation breaks out to the shared text after the switch, and so does a kind
      // outside the enumeration.
      break;
  }
  return "недопустимая операция с числами при расчёте";
}

}  // namespace

FailureText TextOfCurrentFailure() {
  try {
    // Rethrowing the current exception lets the catch clauses below sort it, and the first one
    // that matches wins. Outside a catch block, throw; calls std::terminate.
    throw;
  } catch (const InputOutputError& failure) {
    return {InputOutputText(failure.Code()), false};
  } catch (const FloatingPointError& failure) {
    return {FloatingPointText(failure.Kind()), false};
  } catch (const InvalidNumberError& failure) {
    // "'<text>' is not a valid floating point value"
    const std::string& message = failure.Message();
    // The text sits between the first character and the last quote. For "'1,5' is not…", end is 4,
    // so the substring is "1,5". An end of 0 or 1 leaves the text empty.
    const size_t end = message.rfind('\'');
    const std::string text = end > 1 ? message.substr(1, end - 1) : std::string();
    return {"«" + Utf8OfProgramText(text) + "» — не число", false};
  } catch (const Failure& failure) {
    // Messages already in UTF-8 pass through, and others are converted from the program's code
    // page; both return true as names_file.
    if (failure.Text() == MessageText::kUtf8) return {failure.Message(), true};
    return {Utf8OfProgramText(failure.Message()), true};
  } catch (const std::bad_alloc&) {
    return {"не хватило памяти", false};
  } catch (...) {
    return {"внутренняя ошибка программы", false};
  }
}

}  // namespace vodosbor
