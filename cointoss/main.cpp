#include "cointoss.h"
#include "gfx.h"
#include "tickseed.h"

int main() {
    std::int16_t driver = 3;
    std::int16_t mode = 6;
    gfxOpen(driver, mode, "CAP SAU PAJURA");
    static cointoss::CoinToss state;
    state.generator.seed(millisecondsSinceBoot());
    gfxSetFont(3, 0, 2);
    gfxSetTextAlign(0, 1);
    state.page = 0;
    cointoss::run(state);
    gfxClose();
    return 0;
}
