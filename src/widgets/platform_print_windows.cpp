/*
 * Reports that this platform's print dialog offers printers only.
 */
#include "widgets/platform_print.h"

namespace pulsaris {

bool PrintDialogTakesPdfFile() { return false; }

}  // namespace pulsaris
