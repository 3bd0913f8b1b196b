#include "frontend/widgets/Confetti.h"

#include "frontend/FrontendTest.h"

namespace vantor {
namespace {

using ConfettiTest = FrontendTest;

TEST_F(ConfettiTest, ThrowsAsManyPiecesAsItIsToldTo) {
    for (const int count : {0, 1, 7}) {
        const std::string json =
            R"({"components": {"Canvas": {}, "Rect": {"size": [400, 200]}, "Confetti": {"_count": )" +
            std::to_string(count) + "}}}";
        const auto& confetti = *Spawn(json).Get<Confetti>();
        RunFrames(1);
        UIDrawList pieces;
        confetti.Draw(UIFrame::OfScreen(1).Part({{0, 0}, {400, 200}}), pieces);
        EXPECT_EQ(pieces.size(), static_cast<std::size_t>(count));
    }
}

}  // namespace
}  // namespace vantor
