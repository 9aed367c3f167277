/*
 * Reports that this platform's print dialog can write PDF files.
 */
#include "widgets/platform_print.h"

namespace pulsaris {

bool PrintDialogTakesPdfFile() { return true; }

}  // namespace pulsaris
