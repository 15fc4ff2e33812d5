#include "reference_window.h"
#include "test_environment.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char* argv[])
{
    useTheTestEnvironment();
    // --scale-factor=F: the screen's device-pixel ratio for this run, through Qt's scale factor,
    // which Qt reads when it starts.
    constexpr const char* kScaleOption = "--scale-factor=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kScaleOption, std::strlen(kScaleOption)) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + std::strlen(kScaleOption));
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kDrawReferencesOption) == 0)
        return drawReferences(QString::fromLocal8Bit(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
