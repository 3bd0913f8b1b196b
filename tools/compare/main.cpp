#include <SDL_image.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Window.h"
#include "platform/painter/Bitmap.h"

namespace {

using vantor::Bitmap;

/// How far the same screen drawn on two machines may stray. Mesa's rasteriser gives the same picture run after run, but
/// another processor may round a few edges otherwise; a change that matters moves far more pixels, and further.
struct Tolerance {
    int channel = 24;               // of 255: a pixel that differs by no more than this in each channel is the same
    double differingShare = 0.002;  // of all pixels: how many may differ by more
};

struct Difference {
    long differing = 0;  // pixels beyond the tolerance of a channel
    double mean = 0;     // of the largest channel difference of each pixel, in 255ths
    int largest = 0;
    Bitmap picture;  // the reference dimmed to grey, with small differences in blue and large ones in red
};

int LargestChannelDifference(const Bitmap::Pixel& a, const Bitmap::Pixel& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Difference Compare(const Bitmap& reference, const Bitmap& picture, const Tolerance& tolerance) {
    Difference difference{.picture = Bitmap(reference.Width(), reference.Height())};
    const long pixels = static_cast<long>(reference.Width()) * reference.Height();
    long total = 0;
    for (long i = 0; i < pixels; ++i) {
        const Bitmap::Pixel& was = reference.Data()[i];
        const int by = LargestChannelDifference(was, picture.Data()[i]);
        const auto grey = static_cast<std::uint8_t>((was.r + was.g + was.b) / 9);
        Bitmap::Pixel shown{grey, grey, grey, UINT8_MAX};
        if (by > tolerance.channel) {
            ++difference.differing;
            shown = {UINT8_MAX, 0, 0, UINT8_MAX};
        } else if (by > 0) {
            shown.b = UINT8_MAX;
        }
        difference.picture.Data()[i] = shown;
        total += by;
        difference.largest = std::max(difference.largest, by);
    }
    difference.mean = static_cast<double>(total) / static_cast<double>(pixels);
    return difference;
}

Bitmap Load(const std::filesystem::path& file) {
    Bitmap bitmap = Bitmap::FromSurface(IMG_Load(file.c_str()));
    if (bitmap.IsEmpty()) throw vantor::PlatformError("cannot read " + file.string() + ": " + SDL_GetError());
    return bitmap;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path referenceFile;
    std::filesystem::path pictureFile;
    std::filesystem::path differenceFile;
    Tolerance tolerance;

    CLI::App commandLine(
        "Compares a screenshot with its reference picture. Exits with 1 when they differ by more "
        "than the tolerance, having written where they do.",
        "vantor-compare");
    commandLine.add_option("REFERENCE", referenceFile, "The picture as it should be")->required();
    commandLine.add_option("PICTURE", pictureFile, "The picture as it is")->required();
    commandLine.add_option("--difference", differenceFile, "Where to write a picture of the difference on failure")
        ->type_name("FILE.png");
    commandLine.add_option("--channel", tolerance.channel, "How far a channel may differ, of 255")
        ->capture_default_str()
        ->check(CLI::Range(0, 255));
    commandLine.add_option("--share", tolerance.differingShare, "The share of pixels that may differ by more")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 1.0));
    CLI11_PARSE(commandLine, argc, argv);

    try {
        const Bitmap reference = Load(referenceFile);
        const Bitmap picture = Load(pictureFile);
        if (picture.Width() != reference.Width() || picture.Height() != reference.Height()) {
            std::printf("%s is %dx%d, but %s is %dx%d\n", pictureFile.c_str(), picture.Width(), picture.Height(),
                        referenceFile.c_str(), reference.Width(), reference.Height());
            return EXIT_FAILURE;
        }
        const Difference difference = Compare(reference, picture, tolerance);
        const long pixels = static_cast<long>(reference.Width()) * reference.Height();
        const double share = static_cast<double>(difference.differing) / static_cast<double>(pixels);
        fmt::print("{} of {} pixels ({:.3f}%) differ by more than {}, the most by {}; the mean difference is {:.3f}\n",
                   difference.differing, pixels, 100 * share, tolerance.channel, difference.largest, difference.mean);
        if (share <= tolerance.differingShare) return EXIT_SUCCESS;

        fmt::print("{} differs from {} by more than {:.3f}% of its pixels\n", pictureFile.string(),
                   referenceFile.string(), 100 * tolerance.differingShare);
        if (!differenceFile.empty()) {
            difference.picture.SavePng(differenceFile);
            fmt::print("where: {} (red beyond the tolerance, blue within it)\n", differenceFile.string());
        }
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-compare: %s\n", error.what());
        return 2;
    }
}
