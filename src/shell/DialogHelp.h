#pragma once
// The help dialog: sixteen illustrated pages in a scroll view that centres on one page at a time, each page
// with an English and a Vietnamese text, and one page dot per page that lights while its page is centred. It
// opens from the settings dialog and beside the pause menu, so its tweens run on unscaled time; it refuses
// to open while another popup holds the popup flag, and the back key closes it.

#include "engine/Handle.h"
#include "shell/DialogAbs.h"

#include <array>
#include <string>

namespace qm {
class Grid;
class ScrollView;
}  // namespace qm

class DialogHelp : public DialogAbs {
  public:
    static constexpr int kPages = 16;
    static constexpr float kSeconds = 0.4f;

    // The text keys of page n (1 to 16), in both shared tables.
    static std::string titleKey(int page) { return "Help_Title_" + std::to_string(page); }
    static std::string textKey(int page) { return "Help_Text_" + std::to_string(page); }

    qm::Handle<qm::Grid> grid;
    qm::Handle<qm::ScrollView> scroll;
    // The "On" mark of each page dot.
    std::array<qm::Handle<qm::Object>, kPages> pages;
    qm::Handle<qm::Object> dialogMain;
    qm::Handle<qm::Object> bgBlack;

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;
    // The arrows beside the pages: centre the next or the previous page.
    void NextPage();
    void PreviousPage();
    // The number of the centred page, 0 when none is.
    int centredPage() const;

    void start() override;
    void update() override;

  private:
    void findParts();
    qm::Handle<qm::Object> page(int number) const;
    // Fills every page's English and Vietnamese texts from the two tables.
    void fillTexts();
    // Shows each page's text in the current language.
    void showLanguage();
    void turn(int step);

    bool found_ = false;
};
