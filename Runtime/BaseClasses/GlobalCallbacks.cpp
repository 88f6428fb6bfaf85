// Placeholder translation unit; the global callback registry lands with the
// callback lists.
