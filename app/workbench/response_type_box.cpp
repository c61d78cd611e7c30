#include "response_type_box.h"

#include <QComboBox>

#include "calc/synthesis/response_types.h"
#include "czech_text.h"

namespace rx57::app {

QComboBox* NewResponseTypeBox()
{
    auto* box = new QComboBox;
    for (const synthesis::ResponseTypeInfo& info : synthesis::ResponseTypes()) {
        box->addItem(FromUtf8(info.label));
        box->setItemData(box->count() - 1, FromUtf8(info.purpose), Qt::ToolTipRole);
    }
    return box;
}

}  // namespace rx57::app
