// Runs the window test classes one after another on the offscreen platform.

#include <QApplication>

namespace q5 {
int RunMainFormTests(int argc, char** argv);
int RunCodeplugWindowTests(int argc, char** argv);
int RunDialogsTests(int argc, char** argv);
int RunPagerRoundTripTests(int argc, char** argv);
}  // namespace q5

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QApplication app(argc, argv);
    int failures = 0;
    failures += q5::RunMainFormTests(argc, argv);
    failures += q5::RunCodeplugWindowTests(argc, argv);
    failures += q5::RunDialogsTests(argc, argv);
    failures += q5::RunPagerRoundTripTests(argc, argv);
    return failures;
}
