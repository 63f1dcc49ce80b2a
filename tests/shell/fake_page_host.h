/*
 * Implements both the page-host and the code-message interfaces for tests. Every call is appended
 * to a public vector, and the values the host reports come from public fields that the test sets
 * beforehand. ShowPageFromNode also updates the current node text and sets marked, so later
 * queries see that page as shown and selected. Messages() returns the object itself, so code
 * messages land in messages, and each one is answered with kButtonOk. LangPack() dereferences
 * langPack, which must be set before any caller asks for it.
 */
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "model/code_message_sink.h"
#include "shell/setting_page.h"

namespace q5 {

// A codeplug window stand-in that records what the tree and pages ask of it.
class FakePageHost : public CodeplugPageHost, public CodeMessageSink {
  public:
    QString CurrentNodeText() const override { return currentNodeText; }
    bool TreeSelectionMarked() const override { return marked; }
    int StoreCurrentPage() override {
        ++stores;
        return storeResult;
    }
    void ShowPageFromNode(PageKind page, const QString& nodeText) override {
        shownPages.emplace_back(page, nodeText);
        currentNodeText = nodeText;
        marked = true;
    }
    const SharedValues& Shared() const override { return shared; }
    void HandOn(PageKind owner, SharedValueMask values) override {
        handOns.emplace_back(owner, values);
    }
    // No page objects exist here, so every lookup gives null.
    SettingPage* Page(PageKind) override { return nullptr; }
    void ShowHelpEntry(int tag) override { helpEntries.push_back(tag); }
    void ShowHelpLine(int line) override { helpEntries.push_back(-line); }
    void ClearHelpPanel() override {}
    CodeMessageSink& Messages() override { return *this; }
    qelLangPack& LangPack() override { return *langPack; }
    void RebuildTree(int codeCount, int profileCount, int productionType,
                     bool handOnToProfilePages) override {
        rebuilds.push_back({codeCount, profileCount, productionType, handOnToProfilePages});
    }

    int ShowCodeMessage(int code, MessageStyle style) override {
        messages.emplace_back(code, style);
        return kButtonOk;
    }

    struct Rebuild {
        int codeCount, profileCount, productionType;
        bool handOn;
    };

    QString currentNodeText;
    bool marked = false;
    // Returned by every StoreCurrentPage call, while stores counts the calls.
    int storeResult = 1;
    int stores = 0;
    SharedValues shared;
    qelLangPack* langPack = nullptr;
    std::vector<std::pair<PageKind, QString>> shownPages;
    std::vector<std::pair<PageKind, SharedValueMask>> handOns;
    std::vector<int> helpEntries;
    std::vector<std::pair<int, MessageStyle>> messages;
    std::vector<Rebuild> rebuilds;
};

}  // namespace q5
