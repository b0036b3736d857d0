// PutFixedNumber writes the fixed text into a file, nothing before or after it:
// wide numbers written one after the other touch.
#include <gtest/gtest.h>

#include <string>

#include "tests/text/scratch_folder.h"
#include "text/number_text.h"
#include "text/sequential_text_file.h"

namespace vodosbor {
namespace {

TEST(PutFixedNumberTest, WritesTheFixedTextsBackToBack) {
  testing::ScratchFolder folder;
  SequentialTextFile file;
  file.BindName(folder / "corners.dat");
  file.CreateToWrite();
  PutFixedNumber(file, 12345678901234.5L);
  PutFixedNumber(file, -12345678901234.5L);
  PutFixedNumber(file, 0.00390625L);
  file.PutLineEnd();
  PutFixedNumber(file, 1e40L);
  file.CloseText();
  EXPECT_EQ(testing::ReadBytes(folder / "corners.dat"),
            "12345678901234.5000000-12345678901234.5000000            0.0039063\r\n"
            " 1.000000000000E+0040");
}

}  // namespace
}  // namespace vodosbor
