/*
 * Runs the GoogleTest cases under one QApplication, created only after the environment is cut
 * down.
 */
#include "test_environment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    useTheTestEnvironment();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
