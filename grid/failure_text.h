// A failure as the catchment commands tell it: one Russian sentence (or the
// part of one after "Файл <name>: ") in UTF-8, the text of these commands.
// Their own refusals come as they are; what the layers below them raise in
// the window's words (the English runtime messages, the window's
// Windows-1251 texts) is put in Russian here:
//   InputOutputError 5                 -> "нет доступа"
//   InputOutputError 112               -> "диск заполнен"
//   FloatingPointError kOverflow       -> "числа вышли за пределы ..."
//   std::bad_alloc                     -> "не хватило памяти"
//   CatchmentInputError("Файл f: ...") -> "Файл f: ..."
#ifndef VODOSBOR_GRID_FAILURE_TEXT_H_
#define VODOSBOR_GRID_FAILURE_TEXT_H_

#include <string>

namespace vodosbor {

// The text of the failure being handled; call it only inside a catch block.
// A failure that does not name its file itself (a failed read or write)
// says so in `names_file`, so that the caller can put the file in front.
struct FailureText {
  std::string text;  // UTF-8
  bool names_file;
};
FailureText TextOfCurrentFailure();

}  // namespace vodosbor

#endif  // VODOSBOR_GRID_FAILURE_TEXT_H_
