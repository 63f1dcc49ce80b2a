/*
 * Test double for LinkHost that counts event passes and logs progress percents, running-state
 * changes and shown message codes into public fields. It answers each pager password question from
 * the front of a scripted queue. Tests fill passwordAnswers and decimalSeparator before driving
 * the link, then inspect the records.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "link/link_host.h"

namespace q5::test {

// A host that records what the link showed and answers the password question from a script.
class RecordingHost final : public LinkHost, public CodeMessageSink {
  public:
    void ProcessEvents() override { ++eventPasses; }
    void ReportProgress(int percent) override { progress.push_back(percent); }
    std::optional<std::string> AskPagerPassword(bool) override {
        ++passwordQuestions;
        // An exhausted script yields nullopt, and the question is still counted above.
        if (passwordAnswers.empty()) return std::nullopt;
        auto answer = passwordAnswers.front();
        passwordAnswers.pop_front();
        return answer;
    }
    // The host is its own message sink, so messages reach ShowCodeMessage below, which records
    // each code and always answers kButtonOk.
    CodeMessageSink& Messages() override { return *this; }
    char DecimalSeparator() const override { return decimalSeparator; }
    void SetProcedureRunning(bool running) override { runningChanges.push_back(running); }

    int ShowCodeMessage(int code, MessageStyle) override {
        messages.push_back(code);
        return kButtonOk;
    }

    std::deque<std::optional<std::string>> passwordAnswers;
    int passwordQuestions = 0;
    std::vector<int> messages;
    std::vector<int> progress;
    std::vector<bool> runningChanges;
    int eventPasses = 0;
    char decimalSeparator = '.';
};

}  // namespace q5::test
