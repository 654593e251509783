#include "gfx.h"
#include "lottodraws.h"
#include "tickseed.h"

int main() {
    std::int16_t driver = 3;
    std::int16_t mode = 6;
    gfxOpen(driver, mode, "LOTO 6/49");
    static lottodraws::LottoDraws state;
    state.page = 0;
    state.generator.seed(millisecondsSinceBoot());
    gfxSetFont(3, 0, 2);
    gfxSetTextAlign(0, 1);
    lottodraws::run(state);
    gfxClose();
    return 0;
}
