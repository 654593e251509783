#include "cointoss.h"
#include "gfx.h"
#include "tickseed.h"

#include <cstdio>

// The program's icons, compiled in (see embed_icons).
std::vector<std::span<const unsigned char>> embeddedIcons();

int main() {
    std::int16_t driver = 3;
    std::int16_t mode = 6;
    gfxSetIdentity("ro.lotosuite.cointoss", embeddedIcons());
    try {
        gfxOpen(driver, mode, "CAP SAU PAJURA");
    } catch (const GfxOpenError& error) {
        // Nothing useful can happen without the window: say why, once.
        std::fprintf(stderr, "cointoss: cannot open the graphics window: %s\n", error.what());
        return 1;
    }
    static cointoss::CoinToss state;
    state.generator.seed(millisecondsSinceBoot());
    gfxSetFont(3, 0, 2);
    gfxSetTextAlign(0, 1);
    state.page = 0;
    cointoss::run(state);
    gfxClose();
    return 0;
}
