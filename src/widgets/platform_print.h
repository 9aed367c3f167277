#pragma once

namespace pulsaris {

// Whether the platform's print dialog can write a PDF file in place of a printer: Qt's own
// dialog can; Windows' dialog prints to printers only (its PDF writer is a printer there).
bool PrintDialogTakesPdfFile();

}  // namespace pulsaris
