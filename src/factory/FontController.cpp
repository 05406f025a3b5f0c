/*
 * Builds a bitmap font at start from the table lines whose character it holds, creates the name
 * and time labels with it, then rewrites the time label on each update. The name and font are read
 * once, at start, while timesLeft may change at any moment.
 */
#include "factory/FontController.h"

#include <string_view>

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/FontLibrary.h"
#include "bitmaptext/GlyphTable.h"
#include "bitmaptext/Label.h"
#include "engine/Log.h"
#include "factory/TimeLeftMachineController.h"

std::vector<std::string> FontController::ownLines(const std::vector<std::string>& table) {
    const std::string_view wanted(kCharacters);
    std::vector<std::string> lines;
    for (const std::string& line : table) {
        // The character is the last field: one byte for every character this font holds.
        const size_t blank = line.find_last_of(' ');
        // The last blank must be the last byte but one: a line ending in " A" passes, while a
        // letter of several UTF-8 bytes, a blank as the character, or a line without a blank is
        // dropped.
        if (blank == std::string::npos || line.size() != blank + 2) continue;
        if (wanted.find(line.back()) != std::string_view::npos) lines.push_back(line);
    }
    return lines;
}

void FontController::start() {
    if (!textureFont) textureFont = Tolvan::FontLibrary::texture(kAtlas);
    const auto table = Tolvan::FontLibrary::text(std::string(Tolvan::FontLibrary::kFolder) + "New1");
    if (!textureFont || !table) {
        qm::log::error("{}: the machine label has no font", object().path());
        return;
    }
    bitmapFont = std::make_shared<Tolvan::BitmapFont>(
        textureFont, ownLines(Tolvan::GlyphTable::splitLines(*table)), "machine label font");
    auto show = [this](qm::Handle<Tolvan::Label>& label, int alignment, std::string text) {
        if (!label) return;
        label->setSortingLayer(kSortingLayer);
        label->setSortingOrderInLayer(kOrder);
        label->setAlignment(alignment);
        label->createLabel(*bitmapFont, std::move(text), 0.0f, kSpace);
    };
    show(nameLabel, Tolvan::BitmapFont::kLeft, textNameMachine);
    show(timeLabel, Tolvan::BitmapFont::kCentre, kFirstTime);
}

// timesLeft counts hours. With 24 hours a day, 71 gives dayLeft 2 and hourLeft 23, and the days go
// back into hoursText as 48 hours.
void FontController::update() {
    hourLeft = timesLeft % TimeLeftMachineController::kHoursADay;
    dayLeft = timesLeft / TimeLeftMachineController::kHoursADay;
    textTimeProductDay =
        TimeLeftMachineController::hoursText(dayLeft * TimeLeftMachineController::kHoursADay);
    textTimeProductHour = TimeLeftMachineController::hoursText(hourLeft);
    if (!timeLabel) return;
    timeLabel->setText(TimeLeftMachineController::hoursText(timesLeft));
    timeLabel->refresh();
}
