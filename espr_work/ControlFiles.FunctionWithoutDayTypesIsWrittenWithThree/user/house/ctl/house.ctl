control for   # overall descr 
* Building
  # bld descr
   1  # No. of functions
* Control Function    #  1
# senses dry bulb temperature in main
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    3 # No. day types
# [] ++++++ Day Type: 1 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 2 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# [] ++++++ Day Type: 3 +++++
    0  0  # valid Wed  0 Jan - Wed  0 Jan
     0  # No. of periods in day
# END  Control Function   # 1
# Function:Zone links
1 2 3 4 
