/*
 * Puts a loaded file list on the form of the shell views fixture and gives tests short ways to
 * fill it, read it and select in it by caption. Helpers go from a caption to a row in the list's
 * model and from there to the active view, so they work in any view style. A model tester watches
 * the list's model from before loading until teardown.
 */
#pragma once

#include "ShellViewsFixture.h"
#include "file_list/TFileView.h"
#include "platform/commands/Launcher.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTreeView>

// Opens nothing: records the URLs the shell would open.
class RecordingLauncher final : public platform::Launcher {
public:
    bool open(HWND, const std::string& url) override {
        // Success is reported, so the caller behaves as if the URL had opened.
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;

private:
    platform::Service<platform::Launcher>::Override installed_{*this};
};

// The shell views fixture with a file list on the form (not linked to the tree unless a test
// links it), loaded, its model checked throughout.
class FileViewTest : public ShellViewsTest {
protected:
    void SetUp() override {
        ShellViewsTest::SetUp();
        list = new TFileView(form.get());
        list->setGeometry(0, 0, 320, 480);
        // Attached before Loaded, so that the first changes of the model are checked too; a broken
        // model rule ends the run at once.
        listTester = std::make_unique<QAbstractItemModelTester>(
            list->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        list->Loaded();
    }
    void TearDown() override {
        // The tester goes before the list whose model it watches.
        listTester.reset();
        ShellViewsTest::TearDown();
    }

    void show(const std::string& relative) {
        IdListPtr folder = parse(path(relative));
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(folder) << relative;
        list->ShowFolder(folder.get());
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> texts;
        for (int i = 0; i < list->Items()->Count(); ++i)
            texts.push_back(list->Items()->Item(i)->Caption);
        return texts;
    }
    std::vector<std::string> selectedCaptions() const {
        std::vector<std::string> texts;
        for (const TListItem* selected : list->SelectedItems())
            texts.push_back(selected->Caption);
        return texts;
    }
    // Gives the first row with the caption, or -1 when none has it.
    int row(const std::string& caption) const {
        for (int i = 0; i < list->Items()->Count(); ++i)
            if (list->Items()->Item(i)->Caption == caption)
                return i;
        return -1;
    }
    // The caption must be on show: the -1 for an unknown one goes straight on to Item.
    TListItem* item(const std::string& caption) const { return list->Items()->Item(row(caption)); }
    // Replaces the selection and leaves the current entry alone; a test that needs a current entry
    // sets it itself.
    void select(std::initializer_list<const char*> names) {
        QItemSelectionModel* selection = list->ActiveView()->selectionModel();
        selection->clearSelection();
        for (const char* name : names)
            selection->select(list->Items()->index(row(name), 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The point is in viewport coordinates, and only fits the view style active at the time of the
    // call.
    QPoint pointOf(const std::string& caption) const {
        return list->ActiveView()->visualRect(list->Items()->index(row(caption), 0)).center();
    }

    // Made with the form as its parent. A test that deletes it early must reset listTester first.
    TFileView* list = nullptr;
    std::unique_ptr<QAbstractItemModelTester> listTester;
};
