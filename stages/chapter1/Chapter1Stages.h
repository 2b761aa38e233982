#pragma once

// Hands chapter 1's stage classes to the stage factory.
void registerChapter1Stages();
