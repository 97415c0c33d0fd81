// The client executable. Boots the engine on a resources root and a data folder and runs
// the first scene headless.
#include <cstdio>

int main(int, char**) {
    std::puts("client: engine not built yet");
    return 0;
}
