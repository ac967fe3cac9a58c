#pragma once

#include <QIcon>

namespace varnok {

// The program's icon: a purse with a coin, drawn at the usual sizes.
QIcon varnokIcon();

} // namespace varnok
