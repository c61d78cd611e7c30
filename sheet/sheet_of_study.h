// The page a study's sheet content becomes: its texts as Qt strings, the
// schematic lettered, and the day it was printed.
#pragma once

#include <QDate>

#include "calc/study/sheet_content.h"
#include "design_sheet.h"

namespace rx57::sheet {

DesignSheet SheetOfStudy(const study::SheetContent& content, QDate date);

}  // namespace rx57::sheet
