#include <cstdio>

int main() {
    std::puts("haulpark");
    return 0;
}
