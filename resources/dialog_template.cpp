// Placeholder: the template table is written with the main dialog.
#include "resources/dialog_template.h"

const DialogTemplate MAIN_DIALOG_TEMPLATE = {"Dialog", "MS UI Gothic", 10, 421, 337, nullptr, 0};
