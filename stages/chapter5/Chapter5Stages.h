#pragma once

// Hands chapter 5's stage classes to the stage factory.
void registerChapter5Stages();
