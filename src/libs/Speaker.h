#pragma once

namespace qalam {

/// The character who is seen to say the spoken lines.
class Speaker {
public:
    virtual void StartSpeaking() = 0;
    virtual void StopSpeaking() = 0;

protected:
    ~Speaker() = default;
};

}  // namespace qalam
