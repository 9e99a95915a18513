control for   # overall descr 
* Building
  # bld descr
   0  # No. of functions
# Function:Zone links

