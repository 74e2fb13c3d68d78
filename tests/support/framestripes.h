#pragma once

#include <QtGlobal>

namespace TestVideos {

// The number a frame of a numbered video carries, read from a band of rows grey-level lines of
// width pixels across its stripes: stripe b (a tenth of the width, 72 pixels in a 720 pixel
// picture) is white for a set bit b and black for a clear one; its centre is read, so edges
// blurred by encoding do not count. -1 when a stripe is neither black nor white.
inline int stripeNumber(const uchar *pixels, int width, int rows)
{
    const int stripe = width / 10;
    // The middle two ninths of each stripe.
    const int from = stripe * 7 / 18;
    const int to = stripe * 11 / 18;
    int number = 0;
    for (int bit = 0; bit < 10; ++bit) {
        int sum = 0;
        for (int row = 0; row < rows; ++row) {
            for (int x = bit * stripe + from; x < bit * stripe + to; ++x)
                sum += pixels[row * width + x];
        }
        const int mean = sum / (rows * (to - from));
        if (mean > 170)
            number |= 1 << bit;
        else if (mean > 85)
            return -1;
    }
    return number;
}

} // namespace TestVideos
