// The first include of every desktop test file: the tests' common headers
// and Qt's widgets and test library, precompiled once as test_common.h is.
// Qt's keywords "slots" and "signals" are taken back after them: the
// program's own headers use "slots" as a name, and the tests, which include
// them after this header, write only "emit".
#pragma once
#include "test_common.h"

#include <QtWidgets>
#include <QTest>
#undef slots
#undef signals
