// The circles of the inversive plane of order q = 4 or 5, built from the
// field GF(q²) by brute force over its Möbius maps: at most 25⁴ of them, a
// few milliseconds. docs/improve.md, "The circles of an inversive plane".

#include "wheels/search/plane.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace wheel {
namespace {

// GF(p^n) for p^n <= 25: an element is the number whose base-p digits are
// its coefficients over GF(p) (digit i of x^i), arithmetic modulo the first
// monic irreducible polynomial of degree n, by tables.
class Field {
public:
    Field(int prime, int degree) : p_(prime), n_(degree) {
        size_ = 1;
        for (int i = 0; i < n_; ++i) {
            size_ *= p_;
        }
        add_.assign(static_cast<std::size_t>(size_ * size_), 0);
        for (int x = 0; x < size_; ++x) {
            for (int y = 0; y < size_; ++y) {
                add_[index(x, y)] = fromDigits([&](int i) { return (digit(x, i) + digit(y, i)) % p_; });
            }
        }
        // The monic polynomials x^n + (lower terms), lower terms in number order:
        // the first whose products leave no zero divisor makes a field.
        for (int lower = 0; lower < size_; ++lower) {
            if (makeProducts(lower)) {
                break;
            }
        }
        inverse_.assign(static_cast<std::size_t>(size_), 0);
        for (int x = 1; x < size_; ++x) {
            for (int y = 1; y < size_; ++y) {
                if (times(x, y) == 1) {
                    inverse_[static_cast<std::size_t>(x)] = y;
                }
            }
        }
    }

    int size() const { return size_; }
    int plus(int x, int y) const { return add_[index(x, y)]; }
    int times(int x, int y) const { return multiply_[index(x, y)]; }
    int minus(int x) const { return fromDigits([&](int i) { return (p_ - digit(x, i)) % p_; }); }
    int inverse(int x) const {
        assert(x != 0);
        return inverse_[static_cast<std::size_t>(x)];
    }
    // x^k, k >= 1.
    int power(int x, int k) const {
        int result = x;
        for (int i = 1; i < k; ++i) {
            result = times(result, x);
        }
        return result;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x * size_ + y); }
    int digit(int x, int i) const {
        for (int k = 0; k < i; ++k) {
            x /= p_;
        }
        return x % p_;
    }
    template <typename Digit>
    int fromDigits(Digit digitAt) const {
        int value = 0;
        for (int i = n_ - 1; i >= 0; --i) {
            value = value * p_ + digitAt(i);
        }
        return value;
    }

    // Products modulo x^n + lower; false when some product of nonzero
    // elements is zero (the polynomial factors).
    bool makeProducts(int lower) {
        multiply_.assign(static_cast<std::size_t>(size_ * size_), 0);
        for (int x = 0; x < size_; ++x) {
            for (int y = 0; y < size_; ++y) {
                std::vector<int> product(static_cast<std::size_t>(2 * n_ - 1), 0);
                for (int i = 0; i < n_; ++i) {
                    for (int j = 0; j < n_; ++j) {
                        product[static_cast<std::size_t>(i + j)] += digit(x, i) * digit(y, j);
                    }
                }
                // x^n = -(lower terms): fold the high coefficients down.
                for (int k = 2 * n_ - 2; k >= n_; --k) {
                    const int high = product[static_cast<std::size_t>(k)] % p_;
                    product[static_cast<std::size_t>(k)] = 0;
                    for (int i = 0; i < n_; ++i) {
                        product[static_cast<std::size_t>(k - n_ + i)] += high * (p_ - digit(lower, i));
                    }
                }
                const int value = fromDigits([&](int i) { return product[static_cast<std::size_t>(i)] % p_; });
                if (x != 0 && y != 0 && value == 0) {
                    return false;
                }
                multiply_[index(x, y)] = value;
            }
        }
        return true;
    }

    int p_;
    int n_;
    int size_ = 1;
    std::vector<int> add_;
    std::vector<int> multiply_;
    std::vector<int> inverse_;
};

// A Möbius map x -> (ax + b)/(cx + d) with ad - bc != 0 on the points
// 0..size-1 of the field and infinity = size.
struct Mobius {
    int a, b, c, d;

    int apply(const Field& field, int x) const {
        const int infinity = field.size();
        if (x == infinity) {
            return c == 0 ? infinity : field.times(a, field.inverse(c));
        }
        const int numerator = field.plus(field.times(a, x), b);
        const int denominator = field.plus(field.times(c, x), d);
        return denominator == 0 ? infinity : field.times(numerator, field.inverse(denominator));
    }
};

template <typename Visit>
void forEachMobius(const Field& field, Visit visit) {
    const int q = field.size();
    for (int a = 0; a < q; ++a) {
        for (int b = 0; b < q; ++b) {
            for (int c = 0; c < q; ++c) {
                for (int d = 0; d < q; ++d) {
                    if (field.plus(field.times(a, d), field.minus(field.times(b, c))) != 0) {
                        if (!visit(Mobius{a, b, c, d})) {
                            return;
                        }
                    }
                }
            }
        }
    }
}

} // namespace

std::optional<InversivePlane> inversivePlane(int drawn, int played) {
    const int q = drawn - 1;
    if ((q != 4 && q != 5) || played != q * q + 1) {
        return std::nullopt;
    }
    const Field field = q == 4 ? Field(2, 4) : Field(5, 2);
    const int infinity = field.size();

    // The subfield GF(q): the elements with x^q = x.
    std::vector<int> line{infinity};
    for (int x = 0; x < field.size(); ++x) {
        if (x == 0 || field.power(x, q) == x) {
            line.push_back(x);
        }
    }
    assert(static_cast<int>(line.size()) == q + 1);

    // Number the points along a map with one cycle through all of them.
    std::vector<int> position(static_cast<std::size_t>(played), -1);
    forEachMobius(field, [&](const Mobius& map) {
        int point = infinity;
        int length = 0;
        do {
            point = map.apply(field, point);
            ++length;
        } while (point != infinity);
        if (length != played) {
            return true;
        }
        for (int j = 0; j < played; ++j) {
            position[static_cast<std::size_t>(point)] = j;
            point = map.apply(field, point);
        }
        return false;
    });
    assert(std::find(position.begin(), position.end(), -1) == position.end());

    InversivePlane plane;
    plane.played = played;
    forEachMobius(field, [&](const Mobius& map) {
        TicketMask circle = 0;
        for (const int point : line) {
            circle |= TicketMask{1} << position[static_cast<std::size_t>(map.apply(field, point))];
        }
        plane.circles.push_back(circle);
        return true;
    });
    std::sort(plane.circles.begin(), plane.circles.end());
    plane.circles.erase(std::unique(plane.circles.begin(), plane.circles.end()), plane.circles.end());
    assert(static_cast<int>(plane.circles.size()) == q * played);
    return plane;
}

} // namespace wheel
