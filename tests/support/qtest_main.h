#pragma once

#include "support/test_env.h"

#include <QApplication>
#include <QTest>

// main() of a Qt Test binary: the test environment first, then the application.
#define PRESTADOR_QTEST_MAIN(TestClass)                  \
    int main(int argc, char** argv) {                    \
        prestador::test::prepareEnvironment();           \
        QApplication app(argc, argv);                    \
        TestClass tc;                                    \
        return QTest::qExec(&tc, argc, argv);            \
    }
