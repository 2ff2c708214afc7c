#include "engine/audio/channel.h"

namespace dravelund::engine {
namespace {

// Three seconds in all, to outlast a scene load, but gathered a piece each frame so that no frame pays for much.
constexpr int FramesInPiece = 16384;
constexpr int PiecesAhead = 8;

} // namespace

void Channel::Update(const ChannelMix& mix, bool paused) {
    if (_stream)
        Feed(mix.Loop);
    else
        _voice.SetLoop(mix.Loop);
    _voice.SetMix(mix.Gain, mix.Pitch, mix.Pan);
    _voice.SetPaused(paused);
}

void Channel::Feed(bool loop) {
    if (_voice.PiecesLeft() >= PiecesAhead) return;
    const platform::Samples piece = _stream->Read(FramesInPiece, loop);
    if (!piece.Values.empty()) _voice.Queue(piece);
}

} // namespace dravelund::engine
