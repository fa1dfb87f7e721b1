# The zip of the Windows programs (filled in later).
