#pragma once

// Hands chapter 2's stage classes to the stage factory.
void registerChapter2Stages();
