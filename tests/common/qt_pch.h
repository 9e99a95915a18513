// The Qt headers of the desktop tests' shared precompiled header (the
// sanitizer build's).  Qt's keywords "slots" and "signals" are taken back
// after them: the program's own headers use "slots" as a name, and the
// tests, which include them after Qt's through this header, write only
// "emit".
#pragma once
#include <QtWidgets>
#include <QTest>
#undef slots
#undef signals
