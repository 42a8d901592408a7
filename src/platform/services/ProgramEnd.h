#pragma once

namespace tavrin {

// Ends the program at once, closing its windows without further events.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

} // namespace tavrin
