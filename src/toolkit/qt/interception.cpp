/*
 * Holds the one pointer to the installed interception, null while there is none.
 */
#include "toolkit/qt/interception.h"

namespace tk::detail {
namespace {

const Interception* installed = nullptr;

}  // namespace

void Intercept(const Interception* interception) { installed = interception; }

const Interception* CurrentInterception() { return installed; }

}  // namespace tk::detail
