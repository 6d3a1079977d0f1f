/*
 * Lets a test run the shell commands without any dialog or external program. The constructor puts
 * the object in place of the four current handlers and the destructor puts those back. In between,
 * calls land in the public vectors, while confirmAnswer and nextName decide the replies. Objects
 * that overlap in time must be destroyed in reverse order, or an outdated handler is restored.
 */
#pragma once

#include "platform/commands/Launcher.h"
#include "platform/commands/PropertiesViewer.h"
#include "platform/commands/RenamePrompt.h"
#include "platform/shell/ShellMessages.h"

#include <string>
#include <vector>

// Stand-ins for every modal thing of the commands, installed while the object lives: they record
// what would have been shown and answer as told.
class CommandSeams : public platform::ShellMessages,
                     public platform::Launcher,
                     public platform::RenamePrompt,
                     public platform::PropertiesViewer {
public:
    CommandSeams()
        : previousMessages_(platform::setShellMessages(this)),
          previousLauncher_(platform::setLauncher(this)),
          previousPrompt_(platform::setRenamePrompt(this)),
          previousViewer_(platform::setPropertiesViewer(this)) {}
    ~CommandSeams() override {
        platform::setShellMessages(previousMessages_);
        platform::setLauncher(previousLauncher_);
        platform::setRenamePrompt(previousPrompt_);
        platform::setPropertiesViewer(previousViewer_);
    }

    void showError(HWND, const std::string& title, const std::string& text) override {
        // Title and text become one string, such as "Open: Cannot open ...", so a test can search
        // for both at once.
        errors.push_back(title + ": " + text);
    }
    bool confirm(HWND, const std::string&, const std::string& text) override {
        questions.push_back(text);
        return confirmAnswer;
    }
    bool open(HWND, const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool askNewName(HWND, const std::string& currentName, std::string& newName) override {
        renamedFrom.push_back(currentName);
        newName = nextName;
        // An empty nextName, the default, plays a user who cancels.
        return !nextName.empty();
    }
    void show(HWND, const platform::ItemProperties& properties) override {
        shownProperties.push_back(properties);
    }

    bool confirmAnswer = true;
    std::string nextName;
    std::vector<std::string> errors, questions, opened, renamedFrom;
    std::vector<platform::ItemProperties> shownProperties;

private:
    // Kept only to be put back; this class doesn't delete them.
    platform::ShellMessages* previousMessages_;
    platform::Launcher* previousLauncher_;
    platform::RenamePrompt* previousPrompt_;
    platform::PropertiesViewer* previousViewer_;
};
