// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/model/form.h"
#include "platform/model/kept_apart.h"
#include "platform/model/kept_values.h"
#include "platform/model/menus.h"
#include "platform/model/program_identity.h"
#include "platform/model/zoom.h"

namespace platform {

// A program as its window meets it: who it is, its form, its menus, and what it does once the
// window is up. A program is made with what it keeps between sessions (a KeptValues: in a
// window, the file named after it in the user's configuration folder) and, where it draws at
// random beyond its form, a seed. In that file it keeps, apart from each other, what it keeps of
// its own (kept(): records, a tape) and the zoom of its window (zoom()). Its window is a
// ProgramWindow made of it (platform/view/program_window.h), or one that adds to that (the
// calculator's tape).
class Program {
  public:
    explicit Program(KeptValues& kept) : apart_(kept, Zoom::kPrefix), zoom_(apart_.prefixed()) {}
    virtual ~Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    virtual const ProgramIdentity& identity() const = 0;
    virtual Form& form() = 0;
    // Asked when its window is made, and by its help. The window adds View → Zoom where it has
    // a zoom.
    virtual std::vector<Menu> menus() = 0;
    // Once its window has been drawn the first time: reads what was kept, and says what could
    // not be read.
    virtual void Opened() {}

    Zoom& zoom() { return zoom_; }
    // Its menus as its window shows them, the zoom's items among them: what its help lists.
    std::vector<Menu> WindowMenus() {
        std::vector<Menu> all = menus();
        AddZoomItems(all, zoom_);
        return all;
    }

  protected:
    // What the program keeps of its own, apart from its window's zoom.
    KeptValues& kept() { return apart_.others(); }

  private:
    KeptValuesApart apart_;
    Zoom zoom_;
};

// A program of class `P` keeping `kept`, drawing from `seed` where it draws at random.
template <class P>
std::unique_ptr<P> MakeProgram(KeptValues& kept, std::uint64_t seed) {
    if constexpr (std::is_constructible_v<P, KeptValues&, std::uint64_t>)
        return std::make_unique<P>(kept, seed);
    else
        return std::make_unique<P>(kept);
}

}  // namespace platform
