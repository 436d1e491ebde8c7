#pragma once

#include "export_dialog/save_file_dialog.h"

#include <vector>

// Gives the answer a test chose instead of showing the file dialog, and records what
// the program asked.
class ScriptedSaveFileDialog final : public SaveFileDialog {
public:
    std::optional<Answer> ask(QWidget*, const Request& request) override {
        requests.push_back(request);
        return answer;
    }

    std::optional<Answer> answer; // nothing: the user cancels
    std::vector<Request> requests;
};
