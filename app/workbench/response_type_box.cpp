#include "response_type_box.h"

#include <QComboBox>

#include "calc/synthesis/response_types.h"
#include "czech_text.h"

namespace rx57::app {

QComboBox* NewResponseTypeBox()
{
    auto* box = new QComboBox;
    for (const synthesis::ResponseTypeInfo& info : synthesis::ResponseTypes()) {
        // The core keeps both texts in its table of the types and translates
        // them with it: the name as the design sheet writes it.
        box->addItem(FromUtf8(synthesis::LabelOf(info)));
        box->setItemData(box->count() - 1, FromUtf8(synthesis::PurposeOf(info)), Qt::ToolTipRole);
    }
    return box;
}

}  // namespace rx57::app
