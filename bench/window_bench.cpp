// Start-up of the desktop program to a shown main window, and opening a codeplug window, side by
// side with loading the same .cp file alone. Reports medians and ratios.
//
//   build/bin/bench_windows [RUNS]       (offscreen unless a display is set)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "model/codeplug.h"
#include "model/codeplug_file.h"
#include "model/factory_default.h"
#include "shell/config_tree_widget.h"
#include "shell/file_chooser.h"
#include "shell/main_form.h"
#include "texts/lang_pack.h"
#include "texts/message_box_presenter.h"

#ifdef Q5QEL_WITH_PAGES
#include "pages/register_pages.h"
#endif

namespace {

// Answers every question Yes, so closing the window needs no user.
class YesSink final : public q5::CodeMessageSink {
  public:
    int ShowCodeMessage(int, q5::MessageStyle) override { return q5::kButtonYes; }
};
// Answers every message box with Ok, so no box waits for a click while the timers run.
class OkBoxes final : public q5::MessageBoxPresenter {
  public:
    int Show(const q5::MessageBoxRequest&) override { return q5::kButtonOk; }
};
// Both choosers return empty results, an empty list and an empty path, without asking anyone.
class NoFiles final : public q5::FileChooser {
  public:
    QStringList ChooseFilesToOpen(QWidget*) override { return {}; }
    QString ChooseSaveFile(QWidget*, const QString&) override { return {}; }
};

// Calls work runs times, sorts the returned milliseconds and takes the element at size/2; for an
// even count that is the upper middle value, e.g. sorted {1, 2, 3, 9} gives times[2] = 3. runs
// must be at least 1, or times is empty and the index reads past it; main keeps it so.
template <typename Work>
double MedianMs(int runs, Work&& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(work());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // The platform plugin is picked when QApplication is built, so offscreen has to be set before
    // the application object below is made.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Defaults to 21 runs; atoi gives 0 for text that is not a number, and that or any negative
    // count is raised to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    QTemporaryDir dir;
    q5::PagerIdentity identity;
    identity.capacityIndex = 4;  // 128 codes: the largest tree
    const QString file = dir.filePath(QStringLiteral("bench.cp"));
    q5::WriteCodeplugImageFile(q5::MakeFactoryDefaultImage(identity), file.toStdString());

    q5::qelLangPack lang;
    YesSink messages;
    OkBoxes boxes;
    NoFiles chooser;
    q5::OpenCodeplugIdentity openIdentity;
    q5::PageRegistry pages;
#ifdef Q5QEL_WITH_PAGES
    q5::RegisterSettingPages(pages);  // the pages built so far, as in the program
#endif
    q5::TMainForm::Services services{lang,  messages, boxes, chooser, openIdentity,
                                     pages, nullptr,  {},    {},      {}};
    q5::RegisterConfigTree([] { return q5::TreeCaptions::Defaults(); });

    // Times construction, Start, show and one event pass; close and the form's destruction at the
    // end of the lambda come after ms is taken and are not counted.
    const double startMs = MedianMs(runs, [&] {
        QElapsedTimer timer;
        timer.start();
        auto form = std::make_unique<q5::TMainForm>(services);
        if (!form->Start()) {
            std::fprintf(stderr, "bench_windows: language files missing beside the program\n");
            std::exit(1);
        }
        form->show();
        QCoreApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        form->close();
        return ms;
    });

    // Each run loads into a fresh Codeplug and identity, so no run starts from a filled model; the
    // load's result is not checked here.
    const double loadMs = MedianMs(runs, [&] {
        q5::Codeplug loaded;
        q5::OpenCodeplugIdentity id;
        QElapsedTimer timer;
        timer.start();
        q5::LoadCodeplugFile(loaded, id, file.toStdString(), messages);
        return timer.nsecsElapsed() / 1e6;
    });

    // One form serves every open run, so its start-up cost stays out of openMs.
    q5::TMainForm form(services);
    form.Start();
    form.show();
    const double openMs = MedianMs(runs, [&] {
        QElapsedTimer timer;
        timer.start();
        form.OpenFiles({file});
        QCoreApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        // Exactly one window must be open after each run; any other count ends the program with
        // status 1.
        if (form.OpenWindowCount() != 1) {
            std::fprintf(stderr, "bench_windows: the codeplug window did not open\n");
            std::exit(1);
        }
        form.SubWindow(0)->close();
        // Lets the close take effect, so the next run starts with no codeplug window and its count
        // check can hold.
        QCoreApplication::processEvents();
        return ms;
    });

    std::printf("start-up to a shown main window: %.2f ms (median of %d)\n", startMs, runs);
    std::printf("loading the .cp file alone:       %.2f ms\n", loadMs);
    // With a load time of 0 the ratio is printed as 0.0 instead of dividing by zero.
    std::printf("Open: load + codeplug window:    %.2f ms (%.1f x loading alone)\n", openMs,
                loadMs > 0 ? openMs / loadMs : 0.0);
    form.close();
    return 0;
}
