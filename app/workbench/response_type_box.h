// The response types to choose from, each with a line on what it is for
// as its tooltip, in the order of synthesis::ResponseTypes().
#pragma once

class QComboBox;

namespace rx57::app {

QComboBox* NewResponseTypeBox();

}  // namespace rx57::app
