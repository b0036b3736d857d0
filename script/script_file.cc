/*
 * Builds the lines of the BASIC script from the folder and name fields, the box and the grid
 * geometry, and writes them to the script file. Field texts are placed inside string literals with
 * their double quotes doubled, while control characters are refused beforehand by
 * RequireNoControlCharacters.
 */
#include "script/script_file.h"

#include "script/script_texts.h"
#include "text/failures.h"
#include "text/number_text.h"

namespace vodosbor {

// The text's length is reserved, and the result grows past it by one byte for each quote.
std::string BasicStringContent(std::string_view text) {
  std::string content;
  content.reserve(text.size());
  for (char c : text) {
    content += c;
    if (c == '"') content += '"';
  }
  return content;
}

void RequireNoControlCharacters(std::string_view text, std::string_view field_label) {
  for (char c : text) {
    // Only codes 0 to 0x1F are refused; the first one found is named in the message, and bytes
    // from 0x80 up pass.
    auto code = static_cast<unsigned char>(c);
    if (code < 0x20) throw InputFormatError(texts::ControlCharacterInField(field_label, code));
  }
}

std::vector<std::string> ScriptLines(std::string_view folder, std::string_view name,
                                     const ContourBounds& b, const GridGeometry& g) {
  const std::string quoted_name = BasicStringContent(name);
  // Each path is Pach$ joined to the quoted name and an ending: for a name a"b, the lambda yields
  // OutGrid1$ = Pach$+"a""b.grd".
  auto file_line = [&quoted_name](const char* variable, const char* ending) {
    return std::string(variable) + " = Pach$+\"" + quoted_name + ending + "\"";
  };
  return {
      "Sub Main",
      "Dim Grapher As Object",
      "Set Surf = CreateObject(\"Surfer.App\")",
      "Pach$ = \"" + BasicStringContent(folder) + "\"",
      file_line("DataFile$", ".dat"),
      file_line("OutGrid1$", ".grd"),
      file_line("OutGrid2$", "_p.dat"),
      file_line("BlankFile$", ".bln"),
      "xCol=0",
      "yCol=1",
      "zCol=2",
      "xMin=" + GeneralNumberText(b.xMin),
      "xMax=" + GeneralNumberText(b.xMax),
      "yMin=" + GeneralNumberText(b.yMin),
      "yMax=" + GeneralNumberText(b.yMax),
      "xSize=" + GeneralNumberText(g.xSize),
      "ySize=" + GeneralNumberText(g.ySize),
      "nCol=100",
      "nRow=" + IntegerText(g.nRow),
      "GridMethod=2",
      "OutFtm1=2",
      "OutFtm2=3",
      "Surf.GridData(DataFile$, xCol, yCol, zCol, xMin, xMax, yMin, yMax, xSize, ySize, nRow, "
      "nCol, GridMethod, OutGrid1$, OutFtm1)",
      "Surf.GridBlank(OutGrid1$, BlankFile$, OutGrid2$, OutFtm2)",
      "End Sub",
  };
}

void PutScriptLines(SequentialTextFile& file, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    file.PutText(line);
    file.PutLineEnd();
  }
}

}  // namespace vodosbor
