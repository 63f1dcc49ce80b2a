#pragma once

// The program's own windows with every setting page registered, on the built language files: a
// base for tests that drive pages inside a real codeplug window, beside the tree.

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "model/factory_default.h"
#include "pages/register_pages.h"
#include "shell/config_tree_widget.h"
#include "shell/form_codeplug.h"
#include "shell/main_form.h"
#include "tests/shell/window_test_support.h"
#include "texts/lang_pack.h"
#include "texts/recording_code_message_sink.h"
#include "texts/recording_message_box_presenter.h"

namespace q5::test {

class ProgramWindow {
  protected:
    // A started, shown main window; false when it did not start.
    bool StartProgram() {
        dir_ = std::make_unique<QTemporaryDir>();
        if (!dir_->isValid() || !CopyLanguageFiles(dir_->path())) return false;
        lang_ = std::make_unique<qelLangPack>();
        lang_->SetBaseFolders({dir_->path()});
        messages_ = {};
        boxes_ = {};
        chooser_ = {};
        identity_.Clear();
        pages_.Clear();
        RegisterSettingPages(pages_);
        TMainForm::Services services{*lang_, messages_, boxes_, chooser_, identity_,
                                     pages_, link_,     {},     {},       {}};
        form_ = std::make_unique<TMainForm>(services);
        RegisterConfigTree([this] { return form_->Captions(); });
        if (!form_->Start()) return false;
        form_->show();
        return true;
    }

    // Opens a factory-default codeplug of that identity in a new window: its file, or "" when
    // no window opened.
    QString OpenDefault(const PagerIdentity& identity = {},
                        const QString& name = QStringLiteral("a.cp")) {
        const QString file = WriteDefaultCodeplug(dir_->path(), name, identity);
        const int before = form_->OpenWindowCount();
        form_->OpenFiles({file});
        return form_->OpenWindowCount() == before + 1 ? file : QString();
    }

    // Closes everything without the exit question.
    void StopProgram() {
        TreeRegistry::Default() = nullptr;
        messages_.presetAnswer = kButtonYes;
        form_.reset();
    }

    TFormCodeplug* Window(int index = 0) { return form_->CodeplugWindow(index); }
    ConfigTreeWidget* Tree() {
        return qobject_cast<ConfigTreeWidget*>(
            form_->LeftPanel()->widget(form_->LeftPanel()->currentIndex()));
    }
    bool Select(TreeCaption caption) {
        ConfigTreeWidget* tree = Tree();
        return tree && tree->SelectNode(tree->TreeModel().FirstLevelIndex(caption));
    }
    QWidget* PageWidget(PageKind kind) {
        SettingPage* page = Window()->Page(kind);
        return page ? page->Widget() : nullptr;
    }
    // A control of the first window's page by its name; warns when there is none.
    template <typename T>
    T* Control(PageKind kind, const char* name) {
        QWidget* page = PageWidget(kind);
        T* child = page ? page->findChild<T*>(QLatin1String(name)) : nullptr;
        if (!child) qWarning("missing control %s", name);
        return child;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<qelLangPack> lang_;
    RecordingCodeMessageSink messages_;
    RecordingMessageBoxPresenter boxes_;
    ScriptedFileChooser chooser_;
    OpenCodeplugIdentity identity_;
    PageRegistry pages_;
    PagerLink* link_ = nullptr;  // none: Read and Write Pager stay unavailable
    std::unique_ptr<TMainForm> form_;
};

}  // namespace q5::test
