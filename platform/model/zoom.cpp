// SPDX-License-Identifier: MIT
#include "platform/model/zoom.h"

#include <algorithm>

#include "platform/model/fill_in.h"
#include "platform/model/words.h"
#include "platform/services/numbers.h"

namespace platform {

namespace {

// The one key kept: the prefix all of Zoom's keys share, then "zoom", so "view/zoom".
const std::string kZoomKey = std::string(Zoom::kPrefix) + "zoom";

}  // namespace

void Zoom::load() {
    // Actual size first, so an unreadable store, a missing key or a value that is no step each
    // leave step 0.
    step_ = 0;
    if (!kept_.load())
        return;
    const auto values = kept_.values();
    const auto kept = values.find(kZoomKey);
    if (kept == values.end())
        return;
    const auto percent = TextToCount(kept->second);
    // TextToCount refuses signs and leading zeros, and value_or(0) turns that into 0, which no
    // step equals; "150" is found at index 2.
    const auto* found = std::find(kSteps.begin(), kSteps.end(), percent.value_or(0));
    if (found != kSteps.end())
        step_ = size_t(found - kSteps.begin());
}

void Zoom::set(size_t step) {
    // An index past the last step, or the current one, changes nothing: nothing is saved and the
    // listener is not called.
    if (step == step_ || step >= kSteps.size())
        return;
    step_ = step;
    // A zoom that cannot be kept still holds for this session.
    kept_.save({{kZoomKey, IntegerToText(percent())}});
    if (changed_)
        changed_();
}

void Zoom::zoomIn() {
    set(step_ + 1);
}

void Zoom::zoomOut() {
    // step_ is unsigned, so without this test 0 − 1 would wrap round.
    if (step_ > 0)
        set(step_ - 1);
}

void Zoom::actualSize() {
    set(0);
}

void AddZoomItems(std::vector<Menu>& menus, Zoom& zoom) {
    // Called when the news is asked for, so it says the size after the action, e.g. "Zoom 125 %".
    const auto news = [&zoom] {
        return FillIn(words::kZoomNews, {{"percent", IntegerToText(zoom.percent())}});
    };
    std::vector<MenuItem> items{
        {.text = std::string(words::kZoomIn),
         .standardKey = StandardKey::ZoomIn,
         // Ctrl+= is Ctrl++ without Shift, on keyboards that have "+" above "=".
         .keys = "Ctrl++; Ctrl+=",
         .tells = std::string(words::kZoomInTells),
         .action = [&zoom] { zoom.zoomIn(); },
         .news = news,
         .enabled =
             [&zoom] {
                 return zoom.canZoomIn();
             }},
        {.text = std::string(words::kZoomOut),
         .standardKey = StandardKey::ZoomOut,
         .keys = "Ctrl+-",
         .tells = std::string(words::kZoomOutTells),
         .action = [&zoom] { zoom.zoomOut(); },
         .news = news,
         .enabled =
             [&zoom] {
                 return zoom.canZoomOut();
             }},
        {.text = std::string(words::kActualSize),
         .keys = "Ctrl+0",
         .tells = std::string(words::kActualSizeTells),
         .action = [&zoom] { zoom.actualSize(); },
         .news = news,
         .enabled =
             [&zoom] {
                 // Actual size can change something exactly when zooming out can, so both share
                 // one test.
                 return zoom.canZoomOut();
             }},
    };
    const auto view = std::find_if(menus.begin(), menus.end(), [](const Menu& menu) {
        return PlainText(menu.text) == PlainText(words::kViewMenu);
    });
    if (view != menus.end()) {
        view->items.push_back(Separator());
        view->items.insert(view->items.end(), items.begin(), items.end());
        return;
    }
    const auto help = std::find_if(menus.begin(), menus.end(), [](const Menu& menu) {
        return PlainText(menu.text) == PlainText(words::kHelpMenu);
    });
    // Where there is no Help menu, help is menus.end() and the View menu goes last.
    menus.insert(help, Menu{std::string(words::kViewMenu), std::move(items)});
}

}  // namespace platform
