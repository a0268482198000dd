/*
 * Uses Qt and the native header directly from toolkit/testing.
 */
#include <QAbstractButton>
#include "toolkit/qt/native.h"
class QWidget;
