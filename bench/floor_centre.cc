// The practical floor for the centre calculator: map the blanked point file,
// parse x, y and z of every line with std::from_chars, and average x and y
// over the nodes with z below 1e14, dividing by 1000 before summing and
// multiplying by 1000 after, as the program does (in double, not extended).
//   floor_centre FILE   prints "x  y"
// No checks beyond what a well-formed file needs: it is a yardstick only.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor_centre FILE\n");
    return 64;
  }
  int fd = open(argv[1], O_RDONLY);
  struct stat info {};
  if (fd < 0 || fstat(fd, &info) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const auto size = static_cast<size_t>(info.st_size);
  void* mapped = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) {
    std::perror("mmap");
    return 1;
  }
  madvise(mapped, size, MADV_SEQUENTIAL);
  const char* p = static_cast<const char*>(mapped);
  const char* const end = p + size;
  double x_sum = 0.0, y_sum = 0.0;
  long nodes = 0;
  while (p < end) {
    double v[3] = {0.0, 0.0, 0.0};
    for (double& value : v) {
      auto [next, error] = std::from_chars(p, end, value);
      if (error != std::errc()) return 1;
      p = next + 1;  // the space, or the CR of the line end
    }
    if (p < end && *p == '\n') ++p;
    if (v[2] < 1e14) {
      x_sum += v[0] / 1000.0;
      y_sum += v[1] / 1000.0;
      ++nodes;
    }
  }
  std::printf("%.15g  %.15g\n", x_sum / static_cast<double>(nodes) * 1000.0,
              y_sum / static_cast<double>(nodes) * 1000.0);
  return 0;
}
