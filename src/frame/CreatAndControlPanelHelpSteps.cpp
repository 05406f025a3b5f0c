// The step machines of the factory, town and village-research tutorials, one per mission. Each runs every
// frame while its scene's tutorial runs: `c` is the count of taps on the speech panel, the step is the shared
// counter. Steps that wait for the player to do something in the scene keep the panel hidden; the scene's
// objects move those steps on.

#include "factory/FactoryScenesController.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "frame/PanelHelpController.h"
#include "town/TownScenesController.h"

void CreatAndControlPanelHelp::LineUntil(int at, int text, int taps, bool showNext, int nextText, int next,
                                         bool town) {
    if (countClickHelpPanel != at) return;
    auto reset = [&](bool view, int line, int step) {
        town ? ResetPanelHelpTown(view, line, step) : ResetPanelHelp(view, line, step);
    };
    if (this->taps() >= taps)
        reset(showNext, nextText, next);
    else
        reset(true, text, at);
}

void CreatAndControlPanelHelp::ControlPanelHelpFactory01() {
    // A count of -1 means there is no panel yet; going on would write -1 into the shared step.
    const int c = taps();
    if (c < 0) return;
    const int step = countClickHelpPanel;
    if (step <= 2) {
        // The first three lines follow the taps; the third tap hands over to the floor.
        if (c <= 2)
            ResetPanelHelp(true, c, c);
        else
            ResetPanelHelp(false, 3, 3);
        return;
    }
    switch (step) {
        case 7:
            return ResetPanelHelp(true, 3, 8);
        case 8:
            return LineUntil(8, 3, 4, true, 4, 9, false);
        case 9:
            return LineUntil(9, 4, 5, false, 4, 10, false);
        case 13:
            return ResetPanelHelp(true, 5, 14);
        case 14:
            return LineUntil(14, 5, 6, false, 5, 15, false);
        case 16:
            return ResetPanelHelp(true, 6, 17);
        case 17:
            return LineUntil(17, 6, 7, false, 6, 18, false);
        case 19:
            return ResetPanelHelp(true, 7, 20);
        case 20:
            return LineUntil(20, 7, 8, false, 7, 21, false);
        // Writing the current step back leaves it unmoved, so at steps such as 3 to 6 the panel is
        // only kept hidden until the scene moves on.
        default:
            return ResetPanelHelp(false, 0, step);
    }
}

void CreatAndControlPanelHelp::ControlPanelHelpFactory04() {
    const int c = taps();
    if (c < 0) return;
    if (countClickHelpPanel == 0)
        ResetPanelHelp(c == 0, 0, c);
    else
        ResetPanelHelp(false, 0, countClickHelpPanel);
}

void CreatAndControlPanelHelp::ControlPanelHelpFactory08() {
    const int c = taps();
    if (c < 0) return;
    switch (countClickHelpPanel) {
        case 0:
            // More than one tap still gives step 1, so quick tapping cannot jump over the steps
            // that the player has to carry out.
            return ResetPanelHelp(c == 0, 0, c == 0 ? 0 : 1);
        case 3:
            return ResetPanelHelp(true, 1, 4);
        case 4:
            return LineUntil(4, 1, 2, false, 1, 5, false);
        default:
            return ResetPanelHelp(false, 0, countClickHelpPanel);
    }
}

void CreatAndControlPanelHelp::ControlPanelHelpFactory13() {
    const int c = taps();
    if (c < 0) return;
    if (countClickHelpPanel == 0) {
        // Runs on each pass at step 0, so the HUD stays locked until the line is tapped away.
        StartHelp();
        ResetPanelHelp(c == 0, 0, c == 0 ? 0 : 1);
    } else {
        ResetPanelHelp(false, 0, countClickHelpPanel);
    }
}

void CreatAndControlPanelHelp::ControlPanelHelpTown02() {
    const int c = taps();
    if (c < 0) return;
    switch (countClickHelpPanel) {
        case 0:
            return ResetPanelHelpTown(c == 0, 0, c == 0 ? 0 : 1);
        case 2:
            return ResetPanelHelpTown(true, 1, 3);
        case 3:
            return LineUntil(3, 1, 2, false, 1, 4, true);
        default:
            return ResetPanelHelpTown(false, 1, countClickHelpPanel);
    }
}

void CreatAndControlPanelHelp::TwoLinesThenHide() {
    const int c = taps();
    if (c < 0) return;
    if (countClickHelpPanel <= 1) {
        if (c < 2)
            ResetPanelHelpTown(true, c, c);
        else
            ResetPanelHelpTown(false, 1, 2);
    } else {
        ResetPanelHelpTown(false, 1, countClickHelpPanel);
    }
}

void CreatAndControlPanelHelp::ControlPanelHelpTown07() {
    TwoLinesThenHide();
}

void CreatAndControlPanelHelp::ControlPanelHelpTown18() {
    TwoLinesThenHide();
}

void CreatAndControlPanelHelp::ControlPanelHelpTown21() {
    TwoLinesThenHide();
}

void CreatAndControlPanelHelp::ControlPanelHelpTown11() {
    const int c = taps();
    if (c < 0) return;
    const int step = countClickHelpPanel;
    if (step <= 2) {
        if (c <= 2)
            ResetPanelHelpTown(true, c, c);
        else
            ResetPanelHelpTown(false, 2, 3);
        return;
    }
    switch (step) {
        case 8:
            return ResetPanelHelpTown(true, 3, 9);
        case 9:
            return LineUntil(9, 3, 4, true, 4, 10, true);
        case 10:
            return LineUntil(10, 4, 5, false, 4, 11, true);
        default:
            return ResetPanelHelpTown(false, 4, step);
    }
}

void CreatAndControlPanelHelp::ControlPanelHelpTown15() {
    const int c = taps();
    if (c < 0) return;
    switch (countClickHelpPanel) {
        case 0:
        case 1:
            TwoLinesThenHide();
            return;
        case 5:
            return ResetPanelHelpTown(true, 2, 6);
        case 6:
            return LineUntil(6, 2, 3, false, 2, 7, true);
        default:
            return ResetPanelHelpTown(false, 2, countClickHelpPanel);
    }
}

void CreatAndControlPanelHelp::ControlPanelHelpTown26() {
    ControlPanelHelpTown15();
}

void CreatAndControlPanelHelp::ControlPanelHelpTown50() {
    // This mission has no speech, so the step moves from 0 to 1 without asking for a panel or a
    // tap.
    if (countClickHelpPanel == 0) setStep(1);
}

void CreatAndControlPanelHelp::ControlPanelHelpVilage50() {
    const int c = taps();
    if (c < 0) return;
    switch (countClickHelpPanel) {
        case 0:
            return ResetPanelHelpTown(c == 0, 0, c == 0 ? 0 : 1);
        case 1:
            return ResetPanelHelpTown(false, 0, 2);
        case 7:
            return ResetPanelHelpTown(true, 1, 8);
        case 8:
            return LineUntil(8, 1, 2, true, 2, 9, true);
        case 9:
            // The last line stays until it is read, then the tutorial is over.
            if (c < 3) return ResetPanelHelpTown(true, 2, 9);
            // The step leaves 9 before the tutorial is ended, so later passes take the default
            // branch and the ending runs once.
            ResetPanelHelpTown(false, 2, 10);
            EndHelp();
            TownScenesController::isHelp = false;
            return;
        default:
            return ResetPanelHelpTown(false, 2, countClickHelpPanel);
    }
}
