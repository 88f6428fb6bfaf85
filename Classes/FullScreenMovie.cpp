#include "Classes/FullScreenMovie.h"

bool IsFullScreenMoviePlaying()
{
    return false;
}

void ResumeFullScreenMovie()
{
}
