#include "centre/centre_calculator.h"

#include <string>

#include "centre/centre_mean.h"
#include "centre/centre_texts.h"
#include "centre/grid_reader.h"
#include "commands/file_stem.h"
#include "text/decimal_mark.h"

namespace vodosbor {

void RunCentreCalculator(CommandWindow& window, ModuleState& s) {
  if (!FileIsPresent(FileStem(window) + "_p.dat")) {
    window.ShowMessage(texts::PointFileMissing(FileStem(window)));
    return;
  }
  // Whatever ends the command, the file it has open is released.
  ReleaseOnExit release(s.WorkFile);

  // Counting pass, field count of the last line, sizing, rewind. The rows,
  // as wide as the last line, must hold x, y and z, and every line must
  // fit its row before the table is sized.
  s.WorkFile.BindName(FileStem(window) + "_p.dat");
  s.WorkFile.OpenToRead();
  CountNodeLines(s.WorkFile, s.GridLineCount, s.GridColumnCount);
  s.GridValues.Resize(s.GridLineCount, s.GridColumnCount);
  s.WorkFile.OpenToRead();

  const char saved_mark = DecimalMark();
  SetDecimalMark('.');

  // Parse pass.
  ParseNodeLines(s.WorkFile, s.GridValues, s.GridLineCount, window);
  s.WorkFile.CloseText();

  // Centre and centre file.
  const Centre centre = ComputeCentre(s.GridValues, s.GridLineCount);
  s.WorkFile.BindName(FileStem(window) + "_c.txt");
  s.WorkFile.CreateToWrite();
  PutCentreLine(s.WorkFile, centre);
  s.WorkFile.CloseText();

  SetDecimalMark(saved_mark);
  window.SetCentreStatus(texts::CentreCreated(FileStem(window)));
}

}  // namespace vodosbor
